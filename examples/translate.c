/* Translates UTF-8 text from standard input with the Tavmor module and
 * writes the translation to standard output:
 *
 *     cc -o translate translate.c $(pkg-config --cflags --libs tavmor)
 *     echo "Der Mann liest ein Buch." | ./translate de-ru
 *     echo "Мой друг читает книгу." | ./translate ru-de ~/dict/mine_ /usr/share/tavmor/DIC/gen_
 *
 * The dictionaries are the base paths after the direction, looked up in
 * that order; without any, the installed general dictionary. The text goes
 * to the module as UTF-16 (format 13), so every character survives. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tavmor/mireld.h>

#define GENERAL_DICTIONARY "/usr/share/tavmor/DIC/gen_"

/* Reads all of `in`; NULL when memory runs out. */
static char* ReadAll(FILE* in, size_t* length) {
  size_t size = 4096;
  char* text = malloc(size);
  *length = 0;
  while (text != NULL) {
    *length += fread(text + *length, 1, size - *length, in);
    if (*length < size) return text;
    char* bigger = realloc(text, size *= 2);
    if (bigger == NULL) free(text);
    text = bigger;
  }
  return NULL;
}

/* UTF-8 into a block of UTF-16 code units ending in a zero unit, each LF
 * as CR LF (the module's line break). A malformed byte becomes U+FFFD. */
static MireldBlock Utf16Block(const unsigned char* s, size_t length) {
  MireldBlock block = GlobalAlloc(MIRELD_BLOCK_MOVEABLE, 4 * length + 2);
  if (block == NULL) return NULL;
  uint16_t* out = GlobalLock(block);
  size_t n = 0;
  for (size_t i = 0; i < length;) {
    unsigned c = s[i];
    size_t more = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
    if (c >= 0x80 && more == 0) c = 0xFFFD;
    if (more != 0) c &= 0x3F >> more;
    size_t j = 1;
    for (; j <= more && i + j < length && (s[i + j] & 0xC0) == 0x80; ++j) c = (c << 6) | (s[i + j] & 0x3F);
    if (j <= more) c = 0xFFFD;
    i += j;
    if (c == '\n' && (n == 0 || out[n - 1] != '\r')) out[n++] = '\r';
    if (c >= 0x10000) {
      out[n++] = (uint16_t)(0xD800 + ((c - 0x10000) >> 10));
      c = 0xDC00 + ((c - 0x10000) & 0x3FF);
    }
    out[n++] = (uint16_t)c;
  }
  out[n] = 0;
  GlobalUnlock(block);
  return block;
}

/* The UTF-16 text of `block`, up to its zero unit, as UTF-8, CR LF as LF,
 * ending in a line break. */
static void PutUtf8(MireldBlock block, FILE* out) {
  const uint16_t* units = GlobalLock(block);
  const size_t count = GlobalSize(block) / 2;
  size_t i = 0;
  for (; i < count && units[i] != 0; ++i) {
    unsigned c = units[i];
    if (c == '\r' && i + 1 < count && units[i + 1] == '\n') continue;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    if (c < 0x80) {
      fputc((int)c, out);
    } else if (c < 0x800) {
      fputc((int)(0xC0 | (c >> 6)), out);
      fputc((int)(0x80 | (c & 0x3F)), out);
    } else if (c < 0x10000) {
      fputc((int)(0xE0 | (c >> 12)), out);
      fputc((int)(0x80 | ((c >> 6) & 0x3F)), out);
      fputc((int)(0x80 | (c & 0x3F)), out);
    } else {
      fputc((int)(0xF0 | (c >> 18)), out);
      fputc((int)(0x80 | ((c >> 12) & 0x3F)), out);
      fputc((int)(0x80 | ((c >> 6) & 0x3F)), out);
      fputc((int)(0x80 | (c & 0x3F)), out);
    }
  }
  if (i == 0 || units[i - 1] != '\n') fputc('\n', out);
  GlobalUnlock(block);
}

/* A few words on a result code of the module. */
static const char* Reason(int32_t code) {
  if (code >= MIRELD_ERROR_DICTIONARY_ACCESS && code < MIRELD_ERROR_DICTIONARY_ACCESS + 8) return "access refused";
  if (code >= MIRELD_ERROR_DICTIONARY_INDEX && code < MIRELD_ERROR_DICTIONARY_INDEX + 8) return "index unreadable";
  if (code >= MIRELD_ERROR_DICTIONARY_OPEN && code < MIRELD_ERROR_DICTIONARY_OPEN + 8) return "cannot be opened or read";
  if (code >= MIRELD_ERROR_DICTIONARY_LOCK && code < MIRELD_ERROR_DICTIONARY_LOCK + 8) return "index locked";
  switch (code) {
    case MIRELD_ERROR_NO_DICTIONARIES: return "no dictionary named";
    case MIRELD_ERROR_NO_MEMORY: return "out of memory";
    case MIRELD_ERROR_NO_CONTEXT: return "no context open";
    case MIRELD_ERROR_BAD_FORMAT: return "format not supported";
    case MIRELD_ERROR_INTERNAL: return "internal error";
    default: return "failed";
  }
}

int main(int argc, char** argv) {
  uint8_t direction;
  if (argc >= 2 && strcmp(argv[1], "de-ru") == 0) {
    direction = MIRELD_GERMAN_TO_RUSSIAN;
  } else if (argc >= 2 && strcmp(argv[1], "ru-de") == 0) {
    direction = MIRELD_RUSSIAN_TO_GERMAN;
  } else {
    fprintf(stderr, "usage: translate de-ru|ru-de [DICTIONARY-BASE...] < TEXT\n");
    return 2;
  }
  /* The bases one after another, each with its zero, then an empty one. */
  size_t size = 1;
  for (int i = 2; i < argc; ++i) size += strlen(argv[i]) + 1;
  if (argc == 2) size += sizeof GENERAL_DICTIONARY;
  char* bases = calloc(size, 1);
  if (bases == NULL) return 1;
  char* at = bases;
  for (int i = 2; i < argc; ++i) {
    const size_t n = strlen(argv[i]) + 1;
    memcpy(at, argv[i], n);
    at += n;
  }
  if (argc == 2) memcpy(at, GENERAL_DICTIONARY, sizeof GENERAL_DICTIONARY);

  int32_t result = InitContext(direction, bases, 0, 0, 0, MIRELD_OPTION_REPORT_TABLES, NULL, 0);
  free(bases);
  if (result == MIRELD_RESULT_TABLES_MISSING) {
    fprintf(stderr, "translate: warning: no inflection tables, translating word by word\n");
  } else if (result != MIRELD_OK) {
    fprintf(stderr, "translate: InitContext: 0x%04X (%s)\n", (unsigned)result, Reason(result));
    return 1;
  }

  size_t length;
  char* text = ReadAll(stdin, &length);
  MireldBlock input = text != NULL ? Utf16Block((const unsigned char*)text, length) : NULL;
  free(text);
  MireldBlock output = NULL;
  result = input != NULL ? TranslateMem(MIRELD_FORMAT_UNICODE_TEXT, input, &output) : MIRELD_ERROR_NO_MEMORY;
  GlobalFree(input);
  if (result != MIRELD_OK) {
    fprintf(stderr, "translate: TranslateMem: 0x%04X (%s)\n", (unsigned)result, Reason(result));
    CloseContext();
    return 1;
  }
  PutUtf8(output, stdout);
  GlobalFree(output);
  CloseContext();
  return fflush(stdout) == 0 ? 0 : 1;
}
