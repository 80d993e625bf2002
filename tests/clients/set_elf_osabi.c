/* set_elf_osabi FILE VALUE: rewrites the OS/ABI byte of an ELF file's
 * identification, so that a FreeBSD-built library whose code is plain i386
 * code can be loaded by the Linux loader for testing. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { EI_OSABI_OFFSET = 7 };

int main(int argc, char **argv) {
  unsigned char ident[EI_OSABI_OFFSET + 1];
  FILE *file;
  if (argc != 3) {
    fprintf(stderr, "usage: %s FILE VALUE\n", argv[0]);
    return 2;
  }
  file = fopen(argv[1], "r+b");
  if (file == NULL || fread(ident, 1, sizeof ident, file) != sizeof ident ||
      memcmp(ident, "\177ELF", 4) != 0) {
    fprintf(stderr, "%s: not an ELF file\n", argv[1]);
    return 1;
  }
  ident[EI_OSABI_OFFSET] = (unsigned char)strtoul(argv[2], NULL, 0);
  if (fseek(file, EI_OSABI_OFFSET, SEEK_SET) != 0 ||
      fwrite(&ident[EI_OSABI_OFFSET], 1, 1, file) != 1 || fclose(file) != 0) {
    perror(argv[1]);
    return 1;
  }
  return 0;
}
