/* A client that defines a memcpy of its own. libfastpix imports memcpy, so
 * its call binds to this one, as ELF interposition has it. This memcpy
 * copies, counts its calls and returns a wrong pointer: the setup still
 * returns the table's own address, and a setup from the table's own bytes
 * makes no copy at all. */
#include <stddef.h>
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"

static size_t memcpy_calls;

void *memcpy(void *restrict destination, const void *restrict source, size_t size) {
  /* Volatile, so that the compiler cannot turn the loop into a call of
   * memcpy, which is this function. */
  volatile unsigned char *to = destination;
  const unsigned char *from = source;
  size_t i;
  for (i = 0; i < size; i++) to[i] = from[i];
  memcpy_calls++;
  return (unsigned char *)destination + 1;
}

int main(void) {
  static unsigned char block[FASTPIX_IND_TABLE_SIZE];
  unsigned char *table = MMX_ind_setup_table(NULL);
  CHECK(memcpy_calls == 0);

  /* One copy, made by the client's memcpy, and the table's address. */
  memset(block, 0x6b, sizeof block);
  CHECK(MMX_ind_setup_table(block) == table);
  CHECK(memcpy_calls == 1);
  CHECK(memcmp(table, block, sizeof block) == 0);

  /* The table's own address as the source: no copy, the table as it was. */
  CHECK(MMX_ind_setup_table(table) == table);
  CHECK(memcpy_calls == 1);
  CHECK(memcmp(table, block, sizeof block) == 0);
  return check_exit_code();
}
