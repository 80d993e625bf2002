/*
 * Tables that drive the client tests: each row pairs an exported function's name and address with
 * the result expected of it, and loops over a table stop at the count defined after it.
 */
#include "routines.h"

#include <fastpix/fastpix.h>
#include <hostcaps/hostcaps.h>

/* The cast lets functions of different return types share one field; callers cast entry back to
   int (*)(void) before they read a result. */
#define ENTRY(fn, result) { #fn, (void (*)(void))fn, result }

const struct routine noop_routines[] = {
  ENTRY(MMX_addshab_cykl, RETURNS_NOTHING),
  ENTRY(MMX_addshab, RETURNS_NOTHING),
  ENTRY(MMX_anding, RETURNS_ZERO),
  ENTRY(MMX_open, RETURNS_NOTHING),
  ENTRY(MMX_close, RETURNS_NOTHING),
  ENTRY(MMX_scalarUni, RETURNS_ZERO),
  ENTRY(MMX_scalar16, RETURNS_ZERO),
  ENTRY(MMX_scalar36, RETURNS_ZERO),
  ENTRY(MMX_scalar, RETURNS_ZERO),
  ENTRY(MMX_scalar16_, RETURNS_ZERO),
  ENTRY(MMX_open_image, RETURNS_NOTHING),
  ENTRY(MMX_close_image, RETURNS_NOTHING),
  ENTRY(MMX_scalar_sq, RETURNS_ZERO),
  ENTRY(MMX_scale, RETURNS_NOTHING),
  ENTRY(MMX_binarize_16x16, RETURNS_NOTHING),
};
const size_t noop_routine_count = sizeof noop_routines / sizeof noop_routines[0];

const struct question hostcaps_questions[] = {
  { "Get_XMM", Get_XMM, 0 },
  { "Get_MMX", Get_MMX, 0 },
  { "GetCPUName", GetCPUName, 386 },
};
const size_t hostcaps_question_count = sizeof hostcaps_questions / sizeof hostcaps_questions[0];
