/* A client that defines a memcpy of its own. libfastpix imports memcpy, so
 * its call binds to this one, as ELF interposition has it. This memcpy
 * copies and counts the copies it makes of a table's size; for those it
 * returns a wrong pointer: the setup still returns the table's own address,
 * and a setup from the table's own bytes makes no copy at all.
 *
 * Other calls are the C library's own: on FreeBSD, libc's calls of memcpy
 * bind to the program's memcpy too (glibc binds them inside itself), so
 * they are served correctly and counted apart. */
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"

static size_t table_copies, other_copies;

void *memcpy(void *restrict destination, const void *restrict source, size_t size) {
  /* Volatile, so that the compiler cannot turn the loop into a call of
   * memcpy, which is this function. */
  volatile unsigned char *to = destination;
  const unsigned char *from = source;
  size_t i;
  for (i = 0; i < size; i++) to[i] = from[i];
  if (size != FASTPIX_IND_TABLE_SIZE) {
    other_copies++;
    return destination;
  }
  table_copies++;
  return (unsigned char *)destination + 1;
}

int main(void) {
  static unsigned char block[FASTPIX_IND_TABLE_SIZE];
  unsigned char *table;

  check_time_limit();
  table = MMX_ind_setup_table(NULL);
  CHECK(table_copies == 0);

  /* One copy, made by the client's memcpy, and the table's address. */
  memset(block, 0x6b, sizeof block);
  CHECK(MMX_ind_setup_table(block) == table);
  CHECK(table_copies == 1);
  CHECK(memcmp(table, block, sizeof block) == 0);

  /* The table's own address as the source: no copy, the table as it was. */
  CHECK(MMX_ind_setup_table(table) == table);
  CHECK(table_copies == 1);
  CHECK(memcmp(table, block, sizeof block) == 0);

  printf("copies by the client's memcpy: %zu of a table, %zu others (the C library's own)\n",
         table_copies, other_copies);
  return check_exit_code();
}
