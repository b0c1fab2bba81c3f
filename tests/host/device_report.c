/* A host program in C that connects and prints what the device tells of itself, one line for each question:
 *
 *     device_report ADDRESS PORT      over TCP
 *     device_report COMn              over a serial line
 *
 * Each line begins with the result code of its call. The error text is that of MORWICK_E_STX, which an STX device
 * describes itself.
 */
#include <stdio.h>
#include <stdlib.h>

#include "morwick/morwick.h"

int main(int argc, char** argv) {
    const int32_t timeoutSeconds = 10;
    int comPort;
    int32_t code, model = 0, version = 0, codePage = -1;
    int32_t status[4] = {0, 0, 0, 0};
    char description[1024] = "";

    if (argc == 2 && sscanf(argv[1], "COM%d", &comPort) == 1) {
        code = CommunicationInit(comPort, 9600, timeoutSeconds);
    } else if (argc == 3) {
        code = CommunicationInit2(argv[1], atoi(argv[2]), timeoutSeconds);
    } else {
        fputs("usage: device_report ADDRESS PORT\n       device_report COMn\n", stderr);
        return EXIT_FAILURE;
    }
    printf("connect %d\n", (int)code);

    code = DeviceType(&model, &version);
    printf("model %d %d %d\n", (int)code, (int)model, (int)version);
    code = IsCodePage1250(&codePage);
    printf("code page %d %d\n", (int)code, (int)codePage);
    code = ReadStatus(&status[0], &status[1], &status[2], &status[3]);
    printf("status %d %02X %02X %02X %02X\n", (int)code, (unsigned)status[0], (unsigned)status[1], (unsigned)status[2],
           (unsigned)status[3]);
    code = pErrMessage(MORWICK_E_STX, description);
    printf("error text %d %s\n", (int)code, description);

    return CommunicationEnd() == MORWICK_OK ? EXIT_SUCCESS : EXIT_FAILURE;
}
