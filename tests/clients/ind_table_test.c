/* The index table: zero until set up, an exact copy of the caller's first
 * FASTPIX_IND_TABLE_SIZE bytes after, and independent of the caller's block. */
#include <stdint.h>
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"
#include "guarded_block.h"

enum { TABLE_SIZE = 262144 };
typedef char table_size_is_as_published[FASTPIX_IND_TABLE_SIZE == TABLE_SIZE ? 1 : -1];

/* Pseudo-random bytes, each differing from the one before it by a step of
 * 1 to 255, so that a copy shifted by a byte either way differs from the
 * source at every offset. */
static void fill_pattern(unsigned char *bytes, size_t size, uint32_t seed) {
  unsigned char byte = 0;
  size_t i;
  for (i = 0; i < size; i++) {
    seed = seed * 1103515245u + 12345u;
    byte = (unsigned char)(byte + 1 + (seed >> 16) % 255);
    bytes[i] = byte;
  }
}

int main(void) {
  static unsigned char first[TABLE_SIZE], second[TABLE_SIZE];
  unsigned char *block = guarded_block_new(TABLE_SIZE);
  unsigned char *table;
  size_t i;

  check_time_limit();

  /* A null source reports the table without touching it. */
  table = MMX_ind_setup_table(NULL);
  CHECK(table != NULL);
  CHECK((uintptr_t)table % 64 == 0);
  CHECK(bytes_are_zero(table, TABLE_SIZE));

  /* The block ends at the guard page: reading one byte more faults. */
  fill_pattern(first, TABLE_SIZE, 1);
  memcpy(block, first, TABLE_SIZE);
  CHECK(MMX_ind_setup_table(block) == table);
  CHECK(memcmp(table, first, TABLE_SIZE) == 0);

  /* The library keeps a copy, not a reference. */
  memset(block, 0x5a, TABLE_SIZE);
  CHECK(memcmp(table, first, TABLE_SIZE) == 0);

  /* A second setup replaces every byte: the complement differs from the
   * first at every offset. */
  for (i = 0; i < TABLE_SIZE; i++) second[i] = (unsigned char)~first[i];
  memcpy(block, second, TABLE_SIZE);
  CHECK(MMX_ind_setup_table(block) == table);
  CHECK(memcmp(table, second, TABLE_SIZE) == 0);

  /* A null source later leaves the set table as it was. */
  CHECK(MMX_ind_setup_table(NULL) == table);
  CHECK(memcmp(table, second, TABLE_SIZE) == 0);

  /* So does the table's own address, passed back, which the C standard
   * leaves undefined for memcpy (interposed_memcpy_test shows that no copy
   * is made). */
  CHECK(MMX_ind_setup_table(table) == table);
  CHECK(memcmp(table, second, TABLE_SIZE) == 0);

  return check_exit_code();
}
