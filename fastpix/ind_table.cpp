// The index table: the one piece of state the library keeps.
#include <string.h>

#include "fastpix.h"

namespace {

// Zero-filled at load because it lives in .bss; private to the library.
// Cache-line alignment lets the copy run on whole lines.
alignas(64) unsigned char ind_table[FASTPIX_IND_TABLE_SIZE];

}  // namespace

extern "C" void *MMX_ind_setup_table(const void *source) {
  // memcpy from a null source would fault; leave the table as it was.
  if (source == nullptr) {
    return ind_table;
  }
  return memcpy(ind_table, source, sizeof ind_table);
}
