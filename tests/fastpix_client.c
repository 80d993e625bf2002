/* A client of libfastpix.so.0: every routine, called the ways binary clients
 * call them, before and after the index table is set up. */
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"
#include "foreign_calls.h"
#include "routines.h"

static void call_every_routine(void) {
  size_t i;
  int call;
#if defined(__i386__)
  unsigned offset;
#endif
  for (i = 0; i < noop_routine_count; i++) {
    const struct routine *r = &noop_routines[i];
    for (call = 0; call < 3; call++) {
      if (r->result == RETURNS_ZERO) {
        CHECK_FOR(r->name, ((int (*)(void))r->entry)() == 0);
        CHECK_FOR(r->name, call_with_many_args(r->entry) == 0);
      } else {
        r->entry();
        call_with_many_args(r->entry);
      }
    }
#if defined(__i386__)
    CHECK_FOR(r->name, stack_drift_of_call(r->entry) == 0);
    for (offset = 0; offset < 16; offset += 4) {
      long result = -1;
      CHECK_FOR(r->name, call_at_stack_offset(r->entry, NULL, offset, &result) == 0);
      if (r->result == RETURNS_ZERO) CHECK_FOR(r->name, (int)result == 0);
    }
#endif
  }
}

#if defined(__i386__)
/* The setup copies exactly and returns the table whatever the caller's
 * stack alignment, and keeps the caller's registers. */
static void check_setup_at_every_stack_offset(unsigned char *block, const unsigned char *table) {
  unsigned offset;
  for (offset = 0; offset < 16; offset += 4) {
    long result = 0;
    memset(block, 0x10 + (int)offset, FASTPIX_IND_TABLE_SIZE);
    CHECK(call_at_stack_offset((void (*)(void))MMX_ind_setup_table, block, offset, &result) == 0);
    CHECK((const unsigned char *)result == table);
    CHECK(memcmp(table, block, FASTPIX_IND_TABLE_SIZE) == 0);
  }
}
#endif

/* Each name is a routine of its own, MMX_scalar16 and MMX_scalar16_ too. */
static void check_routines_are_distinct(void) {
  size_t i, j;
  for (i = 0; i < noop_routine_count; i++) {
    CHECK_FOR(noop_routines[i].name, noop_routines[i].entry != (void (*)(void))MMX_ind_setup_table);
    for (j = i + 1; j < noop_routine_count; j++) {
      CHECK_FOR(noop_routines[i].name, noop_routines[i].entry != noop_routines[j].entry);
    }
  }
}

int main(void) {
  static unsigned char block[FASTPIX_IND_TABLE_SIZE];
  unsigned char *table;

  /* Closing first needs no earlier open: these are the process's first calls. */
  MMX_close();
  MMX_close_image();
  MMX_close();

  check_routines_are_distinct();
  call_every_routine();

  /* The setup routine takes foreign argument lists too; a null first
   * argument copies nothing. */
  table = MMX_ind_setup_table(NULL);
  memset(block, 0xa5, sizeof block);
  MMX_ind_setup_table(block);
  call_with_many_args((void (*)(void))MMX_ind_setup_table);
#if defined(__i386__)
  CHECK(stack_drift_of_call((void (*)(void))MMX_ind_setup_table) == 0);
#endif
  CHECK(memcmp(table, block, sizeof block) == 0);
#if defined(__i386__)
  check_setup_at_every_stack_offset(block, table);
#endif

  /* A set table changes no routine's answer. */
  call_every_routine();
  return check_exit_code();
}
