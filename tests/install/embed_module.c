/* A program that embeds the installed module through its C header and
 * pkg-config file: translates its ASCII argument German to Russian with the
 * general dictionary and prints the result as UTF-8. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tavmor/mireld.h>

/* Encodes one UTF-16 unit as UTF-8 in one, two or three bytes by range; for example, 0x41E gives
   0xC0|(0x41E>>6) = 0xD0, then 0x80|(0x41E&0x3F) = 0x9E. */
static void PutUtf8(unsigned code) {
  if (code < 0x80) {
    putchar((int)code);
  } else if (code < 0x800) {
    putchar((int)(0xC0 | (code >> 6)));
    putchar((int)(0x80 | (code & 0x3F)));
  } else {
    putchar((int)(0xE0 | (code >> 12)));
    putchar((int)(0x80 | ((code >> 6) & 0x3F)));
    putchar((int)(0x80 | (code & 0x3F)));
  }
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: embed_module DICTIONARY-BASE TEXT\n");
    return 2;
  }
  char bases[1024];
  const size_t base_length = strlen(argv[1]);
  /* The bases string needs room for the base, its terminator and one more zero byte, so it ends
     with a double zero; longer bases exit with status 2. */
  if (base_length + 2 > sizeof bases) return 2;
  memcpy(bases, argv[1], base_length + 1);
  bases[base_length + 1] = '\0';
  const int32_t opened = InitContext(MIRELD_GERMAN_TO_RUSSIAN, bases, 0, 0, 0, MIRELD_OPTION_REPORT_TABLES, NULL, 0);
  if (opened != 0) {
    fprintf(stderr, "InitContext: 0x%04X\n", (unsigned)opened);
    return 1;
  }
  /* UTF-16 little-endian, ended by a zero unit. */
  const size_t length = strlen(argv[2]);
  /* Each ASCII byte becomes a low byte plus a zero high byte, so "Haus" needs 2*4+2 = 10 bytes
     including the zero unit. */
  MireldBlock input = GlobalAlloc(MIRELD_BLOCK_MOVEABLE, 2 * length + 2);
  unsigned char* units = GlobalLock(input);
  for (size_t i = 0; i < length; ++i) {
    units[2 * i] = (unsigned char)argv[2][i];
    units[2 * i + 1] = 0;
  }
  units[2 * length] = units[2 * length + 1] = 0;
  GlobalUnlock(input);
  MireldBlock output = NULL;
  /* The input block is no longer needed once the call returns; the output block is locked, read,
     unlocked and freed here. */
  const int32_t translated = TranslateMem(MIRELD_FORMAT_UNICODE_TEXT, input, &output);
  GlobalFree(input);
  if (translated != 0 || output == NULL) {
    fprintf(stderr, "TranslateMem: 0x%04X\n", (unsigned)translated);
    return 1;
  }
  const unsigned char* result = GlobalLock(output);
  const size_t size = GlobalSize(output);
  /* Reading stops at the first zero unit or at the block's end; i+1 < size keeps a trailing odd
     byte unread. */
  for (size_t i = 0; i + 1 < size && (result[i] != 0 || result[i + 1] != 0); i += 2) {
    PutUtf8((unsigned)result[i] | ((unsigned)result[i + 1] << 8));
  }
  putchar('\n');
  GlobalUnlock(output);
  GlobalFree(output);
  CloseContext();
  return 0;
}
