/* A program built against an installed tree, as a user builds one: through
 * find_package or through pkg-config. */
#include <stdio.h>
#include <string.h>

#include <fastpix/fastpix.h>
#include <hostcaps/hostcaps.h>

int main(void) {
  static unsigned char block[FASTPIX_IND_TABLE_SIZE];
  memset(block, 0x3c, sizeof block);
  if (GetCPUName() != 386 || Get_MMX() != 0 || Get_XMM() != 0) {
    fprintf(stderr, "consumer: wrong processor answers\n");
    return 1;
  }
  if (MMX_scalar16_() != 0 || memcmp(MMX_ind_setup_table(block), block, sizeof block) != 0) {
    fprintf(stderr, "consumer: libfastpix misbehaves\n");
    return 1;
  }
  puts("consumer: 386, no MMX, no SSE; table set");
  return 0;
}
