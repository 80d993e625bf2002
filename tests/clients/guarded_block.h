/* A caller's block whose last byte sits right before an inaccessible page,
 * so that a read past its end faults instead of passing unnoticed. */
#ifndef TESTS_GUARDED_BLOCK_H
#define TESTS_GUARDED_BLOCK_H

#include <stddef.h>

unsigned char *guarded_block_new(size_t size);

#endif
