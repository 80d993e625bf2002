/* Prints each exported function with its result as the libraries give it,
 * a line each: "none" for a routine that returns no value, "table" for the
 * setup, which returns the address of the table it fills, and otherwise the
 * number the function returns. The manual pages are checked against it. */
#include <stdio.h>
#include <string.h>

#include <fastpix/fastpix.h>

#include "routines.h"

int main(void) {
  static unsigned char block[FASTPIX_IND_TABLE_SIZE];
  unsigned char *table;
  size_t i;

  for (i = 0; i < noop_routine_count; i++) {
    const struct routine *r = &noop_routines[i];
    if (r->result == RETURNS_NOTHING) {
      r->entry();
      printf("%s none\n", r->name);
    } else {
      printf("%s %d\n", r->name, ((int (*)(void))r->entry)());
    }
  }
  memset(block, 0x77, sizeof block);
  table = MMX_ind_setup_table(block);
  printf("MMX_ind_setup_table %s\n", memcmp(table, block, sizeof block) == 0 ? "table" : "other");
  for (i = 0; i < hostcaps_question_count; i++) {
    printf("%s %d\n", hostcaps_questions[i].name, hostcaps_questions[i].ask());
  }
  return 0;
}
