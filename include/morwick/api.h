/* Marks the functions that Morwick exports. They use the C default calling convention. */
#ifndef MORWICK_API_H
#define MORWICK_API_H

#if !defined(_WIN32)
#define MORWICK_API __attribute__((visibility("default")))
#elif defined(MORWICK_BUILD)
#define MORWICK_API __declspec(dllexport)
#else
#define MORWICK_API __declspec(dllimport)
#endif

#endif
