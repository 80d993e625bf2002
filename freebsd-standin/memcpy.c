/* memcpy for the stand-in libc.so.7: the only function the libraries take
 * from FreeBSD's C library. A single string move, so that no compiler can
 * turn the copy back into a call of memcpy itself. */
#include <string.h>

void *memcpy(void *__restrict destination, const void *__restrict source, size_t size) {
  void *to = destination;
  __asm__ volatile("rep movsb" : "+D"(to), "+S"(source), "+c"(size) : : "memory");
  return destination;
}
