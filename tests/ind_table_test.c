/* The index table: zero until set up, an exact copy of the caller's first
 * FASTPIX_IND_TABLE_SIZE bytes after, and independent of the caller's block. */
#include <stdint.h>
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"
#include "guarded_block.h"

enum { TABLE_SIZE = 262144 };
typedef char table_size_is_as_published[FASTPIX_IND_TABLE_SIZE == TABLE_SIZE ? 1 : -1];

static int all_zero(const unsigned char *bytes, size_t size) {
  size_t i;
  for (i = 0; i < size; i++) {
    if (bytes[i] != 0) return 0;
  }
  return 1;
}

/* Bytes that differ from their neighbours and from ~pattern at every offset. */
static void fill_pattern(unsigned char *bytes, size_t size, uint32_t seed) {
  size_t i;
  for (i = 0; i < size; i++) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = (unsigned char)(seed >> 16);
  }
}

int main(void) {
  static unsigned char first[TABLE_SIZE], second[TABLE_SIZE];
  unsigned char *block = guarded_block_new(TABLE_SIZE);
  unsigned char *table;
  size_t i;

  /* A null source reports the table without touching it. */
  table = MMX_ind_setup_table(NULL);
  CHECK(table != NULL);
  CHECK((uintptr_t)table % 64 == 0);
  CHECK(all_zero(table, TABLE_SIZE));

  /* The block ends at the guard page: reading one byte more faults. */
  fill_pattern(first, TABLE_SIZE, 1);
  memcpy(block, first, TABLE_SIZE);
  CHECK(MMX_ind_setup_table(block) == table);
  CHECK(memcmp(table, first, TABLE_SIZE) == 0);

  /* The library keeps a copy, not a reference. */
  memset(block, 0x5a, TABLE_SIZE);
  CHECK(memcmp(table, first, TABLE_SIZE) == 0);

  /* A second setup replaces every byte: each differs from the first. */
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
