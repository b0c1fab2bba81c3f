/* Marks the functions that Quorel exports. They use the C default calling convention. */
#ifndef QUOREL_API_H
#define QUOREL_API_H

#if !defined(_WIN32)
#define QUOREL_API __attribute__((visibility("default")))
#elif defined(QUOREL_BUILD)
#define QUOREL_API __declspec(dllexport)
#else
#define QUOREL_API __declspec(dllimport)
#endif

#endif
