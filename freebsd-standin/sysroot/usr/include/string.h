/* The one declaration of the C library's string functions that the
 * stand-in libc.so.7 defines (memcpy.c). Together with the compiler's own
 * freestanding headers (stddef.h) it is the whole of the system root for
 * the cross-build; the libraries themselves include none of it. */
#ifndef _STRING_H_
#define _STRING_H_

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void *memcpy(void *__restrict, const void *__restrict, size_t);

#ifdef __cplusplus
}
#endif

#endif /* !_STRING_H_ */
