/*
 * Maps zero-filled pages plus one inaccessible page after them, exiting with status 2 on failure.
 */
#define _DEFAULT_SOURCE
#include "guarded_block.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

unsigned char *guarded_block_new(size_t size) {
  size_t page = (size_t)sysconf(_SC_PAGESIZE);
  size_t readable = (size + page - 1) / page * page;
  unsigned char *base = mmap(NULL, readable + page, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED || mprotect(base + readable, page, PROT_NONE) != 0) {
    perror("guarded block");
    exit(2);
  }
  /* With 4096-byte pages, size 5000 starts at base + 3192, so alignment follows size. */
  return base + readable - size;
}
