// The index table: the one piece of state the library keeps.
#include <string.h>

#include "fastpix.h"

namespace {

// Zero-filled at load because it lives in .bss; private to the library.
// Cache-line alignment lets the copy run on whole lines.
alignas(64) unsigned char ind_table[FASTPIX_IND_TABLE_SIZE];

}  // namespace

// Built with -fno-builtin-memcpy (see CMakeLists.txt): the result is the
// table's own address, never memcpy's, even where a client interposes a
// memcpy of its own that returns something else.
extern "C" void *MMX_ind_setup_table(const void *source) {
  // memcpy from a null source would fault, and one over the table's own
  // bytes is undefined: neither copies anything.
  if (source == nullptr || source == ind_table) {
    return ind_table;
  }
  memcpy(ind_table, source, sizeof ind_table);
  return ind_table;
}
