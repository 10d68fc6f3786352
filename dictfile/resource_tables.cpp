/*
 * Builds the separable-prefix and stem-alternation images at compile time from word lists, embeds
 * them as RCDATA resources, and loads them back into TPrefixList and TAlternationTable. The prefix
 * image is 254 entries of 12 bytes followed by a 254-byte sort index (3048 + 254 = 3302). The
 * alternation image is a 2-byte little-endian length, then 98 rows of 5 bytes, then 73 patterns of
 * 5 bytes (2 + 490 + 365 = 857). Loading copies the entries and patterns, converts their letters
 * from the stored form to Latin-1 and sorts the prefix index again; the alternation rows stay in
 * the resource and are read in place. SeparablePrefixes and StemAlternations each build their
 * table once and hand out shared read-only references.
 */
#include "dictfile/resource_tables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "dictfile/stored_form.h"
#include "platform/bytes/little_endian.h"
#include "platform/module/library.h"
#include "platform/resources/resources.h"
#include "platform/strings/literals.h"
#include "platform/strings/short_string.h"

namespace mireld {

namespace {

// --- The resource images, built at compile time from the word lists ---

// Entries 1..254 in number order, ";"-separated; an empty field is unused.
// The numbers are stored in readings, so the order is part of the data.
constexpr auto kPrefixWords = platform::latin1(
    "auseinander;dazu;empor;hinab;hindurch;vorüber;aber;abwärts;;;acht;aneinander;;anheim;"
    "aufeinander;aufrecht;beisammen;beiseite;besser;bestehen;bevor;blank;blau;bleiben;blind;;"
    "bloß;brach;breit;davor;dawider;;dazwischen;dicht;;drauf;drein;drin;;dünne;einher;eis;"
    "entlang;entzwei;erstauf;fahren;fallen;;falsch;;;;fehl;feil;fein;fett;flach;flott;;"
    "flöten;flüssig;fremd;früh;ab;am;an;auf;aus;bei;dar;durch;ein;entgegen;fest;fort;frei;"
    "her;herab;heran;herauf;heraus;herein;herunter;hervor;hin;hinauf;hinaus;hinein;hinüber;"
    "hinunter;hinzu;kennen;liegen;mit;nach;nieder;statt;tot;über;überein;um;unter;vor;voran;"
    "voraus;vorbei;weg;weiter;zu;zurück;zusammen;dabei;dazwishen;herbei;herum;herüber;"
    "gegenüber;davon;los;teil;da;fern;bereit;nahe;nähe;hoch;wider;wieder;richtig;weit;preis;"
    "bekannt;fertig;vorher;ganz;gar;gefangen;gegen;gegenüber;geheim;gehen;gerade;gering;"
    "gesund;glanz;glatt;gleich;groß;gut;haften;halt;hart;haus;heilig;heilig;heim;heiß;hier;"
    "hintan;hof;hohn;hängen;ineinander;inne;irre;kahl;kalt;kaputt;kehrt;klar;kleben;klein;"
    "klug;knapp;kopf;krank;krumm;kund;kurven;kurz;lahm;lang;laufen;leer;leicht;lieb;liebbe;"
    "locker;losar;mal;maß;mies;nebenher;neuge;näher;ob;offen;platt;probe;rein;ruhig;rum;rund;"
    "rück;sauber;sausen;scharf;schief;schießen;schlapp;schlecht;schlitten;schmoren;schwarz;"
    "schwer;schätzen;schön;sicher;sitzen;spazieren;spitz;stand;stecken;stehen;steif;still;"
    "stramm;streng;tief;trocken;urauf;verloren;verschütt;voll;vorlieb;vorweg;vorwärts;wach;"
    "wahr;warm;weis;weiß;wert;wett;wohl;wund;wunder;zufrieden;zurecht;zuwider;zwischen;übel;"
    "überhand;übrig");

// Alternation rows 1..98: replaced length, then the patterns of variants 1..4.
constexpr std::uint8_t kAlternationRows[kAlternationRowCount][kAlternationRowWidth] = {
    {0, 0, 0, 0, 0}, {3, 1, 2, 0, 2}, {3, 12, 13, 6, 14}, {3, 0, 15, 15, 15}, {3, 0, 16, 16, 16}, {3, 0, 12, 12, 12},
    {3, 0, 15, 15, 15}, {3, 0, 17, 18, 17}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {3, 0, 19, 19, 19}, {3, 17, 3, 0, 1},
    {0, 0, 0, 0, 0}, {3, 17, 3, 20, 1}, {3, 21, 21, 21, 22}, {3, 0, 25, 25, 26}, {3, 0, 27, 27, 28}, {3, 0, 29, 31, 30},
    {3, 0, 19, 19, 19}, {3, 0, 32, 34, 33}, {3, 35, 21, 21, 22}, {3, 0, 36, 36, 37}, {3, 0, 3, 38, 1}, {2, 43, 44, 0, 45},
    {2, 36, 36, 0, 37}, {0, 0, 0, 0, 0}, {3, 4, 5, 0, 5}, {2, 0, 46, 46, 47}, {2, 0, 48, 0, 48}, {2, 49, 50, 25, 51},
    {2, 52, 50, 53, 51}, {2, 0, 54, 54, 55}, {2, 0, 48, 48, 48}, {2, 0, 48, 0, 48}, {0, 0, 0, 0, 0}, {2, 0, 57, 57, 57},
    {2, 0, 46, 46, 47}, {2, 0, 58, 60, 59}, {0, 0, 0, 0, 0}, {2, 0, 58, 0, 59}, {2, 61, 36, 62, 37}, {2, 63, 64, 64, 65},
    {1, 59, 57, 0, 57}, {1, 59, 66, 0, 67}, {1, 59, 48, 0, 48}, {1, 0, 46, 0, 47}, {1, 48, 58, 46, 59}, {1, 57, 58, 46, 59},
    {1, 57, 58, 0, 59}, {1, 48, 58, 0, 59}, {1, 0, 58, 0, 59}, {3, 0, 9, 0, 10}, {1, 0, 58, 58, 58}, {1, 57, 46, 46, 47},
    {1, 48, 46, 46, 47}, {1, 0, 46, 46, 47}, {1, 57, 66, 46, 67}, {1, 0, 66, 66, 67}, {0, 0, 0, 0, 0}, {1, 0, 58, 66, 59},
    {1, 0, 58, 46, 59}, {3, 0, 23, 23, 24}, {1, 0, 0, 66, 0}, {1, 0, 0, 46, 0}, {0, 0, 0, 0, 0}, {1, 0, 46, 46, 47},
    {2, 68, 0, 0, 0}, {1, 48, 46, 46, 47}, {1, 47, 48, 0, 48}, {1, 57, 0, 0, 0}, {1, 0, 48, 0, 48}, {1, 0, 46, 46, 47},
    {1, 0, 57, 58, 57}, {1, 0, 58, 46, 0}, {1, 57, 46, 46, 0}, {1, 58, 46, 46, 0}, {1, 0, 46, 46, 0}, {1, 58, 66, 66, 0},
    {1, 0, 46, 46, 47}, {1, 59, 0, 0, 0}, {1, 47, 0, 0, 0}, {1, 67, 0, 0, 0}, {3, 0, 2, 0, 2}, {1, 70, 0, 0, 0},
    {1, 71, 0, 0, 0}, {1, 72, 0, 0, 0}, {2, 0, 56, 32, 56}, {3, 39, 40, 41, 40}, {2, 49, 50, 0, 51}, {1, 0, 58, 58, 59},
    {2, 69, 0, 0, 0}, {3, 3, 3, 0, 1}, {1, 73, 0, 0, 0}, {3, 8, 9, 11, 10}, {0, 0, 0, 0, 0}, {3, 42, 42, 42, 42},
    {1, 0, 57, 0, 57}, {3, 4, 6, 6, 7},
};

// Vowel patterns 1..73.
constexpr auto kAlternationPatterns = platform::latin1(
    "äß;ieß;aß;äuf;ief;off;öff;ick;ak;äk;ock;iff;af;äf;itt;ied;iß;iss;ach;gess;uß;üß;ott;ött;oh;öh;og;ög;oß;öß;oss;ang;äng;ung;eiß;at;ät;ess;is;war;wes;euch;äb;ub;üb;o;ö;ie;ieh;ah;äh;im;om;and;änd;ing;i;a;ä;e;ut;an;ag;och;öch;u;ü;öss;üss;Ä;Ö;Ü;ss");

// German letters of the stored form of dictionary words.
constexpr std::uint8_t ToStoredGerman(std::uint8_t b) {
  // Bytes not named here pass through unchanged; 0xF6 maps to itself.
  switch (b) {
    case 0xC4: return 0xF2;
    case 0xD6: return 0xF3;
    case 0xDC: return 0xF4;
    case 0xE4: return 0xF5;
    case 0xF6: return 0xF6;
    case 0xFC: return 0xF7;
    case 0xDF: return 0xF8;
  }
  return b;
}

// Calls `emit(index, word)` for each ";"-separated field of `text`.
template <typename Emit>
constexpr int SplitFields(std::string_view text, Emit emit) {
  // A field ends at each ';' and at the end of the text, so n is the separator count plus one:
  // "a;;b" gives three fields with an empty middle one, and an empty text still gives one empty
  // field.
  int n = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ';') {
      emit(n++, text.substr(start, i - start));
      start = i + 1;
    }
  }
  return n;
}

// Writes `word` as a padded short string in the stored form.
constexpr void PutStored(std::uint8_t* out, std::string_view word, std::size_t width) {
  // A throw during constant evaluation fails the build, so a word that leaves no room for its
  // length byte never reaches an image. In a 12-byte prefix field the longest word is 11 bytes.
  // Bytes after the word are not written, so they stay zero in the zero-initialised images.
  if (word.size() >= width) throw "word longer than its field";
  out[0] = static_cast<std::uint8_t>(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) out[1 + i] = ToStoredGerman(static_cast<std::uint8_t>(word[i]));
}

// Unused entries carry 0xFF in their length byte, which is more than the 11 bytes a 12-byte entry
// can hold, so any length above 11 marks the entry as unused.
constexpr bool UnusedEntry(const std::uint8_t* e) { return e[0] > kPrefixEntryWidth - 1; }

constexpr std::string_view EntryText(const std::uint8_t* entries, int k) {
  // k is 1-based: entry 1 starts at byte 0 and entry 254 starts at byte 253 * 12 = 3036.
  const std::uint8_t* e = entries + (k - 1) * kPrefixEntryWidth;
  if (UnusedEntry(e)) return {};
  // Only the length byte and plain bytes are read; a char view of them is what
  // the comparisons below need.
  return {reinterpret_cast<const char*>(e + 1), e[0]};
}

// Unsigned byte order, shorter first on a common prefix.
constexpr bool ByteLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<std::uint8_t>(a[i]);
    const auto y = static_cast<std::uint8_t>(b[i]);
    if (x != y) return x < y;
  }
  // On a common prefix the shorter string sorts first, so "ab" comes before "abe".
  return a.size() < b.size();
}

// Entry numbers ordered by their strings; equal strings by number, unused last.
template <typename Text>
constexpr void SortIndex(std::uint8_t* index, const std::uint8_t* entries, Text text) {
  for (int k = 1; k <= kPrefixEntryCount; ++k) index[k - 1] = static_cast<std::uint8_t>(k);
  auto before = [&](int a, int b) {
    const bool ua = UnusedEntry(entries + (a - 1) * kPrefixEntryWidth);
    const bool ub = UnusedEntry(entries + (b - 1) * kPrefixEntryWidth);
    // When only one of the two is unused, the used one comes first, so unused entries collect at
    // the end of the index.
    if (ua != ub) return ub;
    // Two unused entries keep number order, so entry 9 precedes entry 59.
    if (ua) return a < b;
    const std::string_view sa = text(a);
    const std::string_view sb = text(b);
    if (ByteLess(sa, sb)) return true;
    if (ByteLess(sb, sa)) return false;
    // Equal strings fall back to the entry number, so of the two heilig entries the lower number
    // sorts first, and that is the one Find returns.
    return a < b;
  };
  // Insertion sort: stable, and cheap enough for 254 entries at compile time.
  for (int i = 1; i < kPrefixEntryCount; ++i) {
    const std::uint8_t v = index[i];
    int j = i - 1;
    while (j >= 0 && before(v, index[j])) {
      index[j + 1] = index[j];
      --j;
    }
    index[j + 1] = v;
  }
}

consteval std::array<std::uint8_t, kPrefixImageSize> BuildPrefixImage() {
  std::array<std::uint8_t, kPrefixImageSize> image{};
  const int n = SplitFields(kPrefixWords.view(), [&](int k, std::string_view word) {
    // The count is checked before anything is written, so a surplus field cannot spill past the
    // entry area into the sort index.
    if (k >= kPrefixEntryCount) throw "too many prefix entries";
    std::uint8_t* e = image.data() + k * kPrefixEntryWidth;
    if (word.empty()) {
      // An unused entry gets 0xFF in both its length byte and its first text byte, and the rest
      // stays zero.
      e[0] = 0xFF;
      e[1] = 0xFF;
    } else {
      PutStored(e, word, kPrefixEntryWidth);
    }
  });
  // Readings store entry numbers, so the field count must match exactly and no entry number may
  // shift.
  if (n != kPrefixEntryCount) throw "wrong number of prefix entries";
  // The compile-time sort compares the stored bytes themselves.
  std::array<char, kPrefixEntryCount * kPrefixEntryWidth> chars{};
  // A reinterpret_cast is not allowed in a constant expression, so the bytes are copied into a
  // char array from which string views can be made directly.
  for (std::size_t i = 0; i < chars.size(); ++i) chars[i] = static_cast<char>(image[i]);
  auto text = [&](int k) {
    const std::uint8_t* e = image.data() + (k - 1) * kPrefixEntryWidth;
    return std::string_view(chars.data() + (k - 1) * kPrefixEntryWidth + 1, e[0]);
  };
  // This sorts the index in stored-form byte order; LoadFrom sorts it again after converting the
  // entries to Latin-1.
  SortIndex(image.data() + kPrefixEntryCount * kPrefixEntryWidth, image.data(), text);
  return image;
}

consteval std::array<std::uint8_t, kAlternationImageSize> BuildAlternationImage() {
  std::array<std::uint8_t, kAlternationImageSize> image{};
  constexpr std::size_t part1 = kAlternationRowCount * kAlternationRowWidth;
  // The first two bytes hold the byte length of the row part, 98 * 5 = 490, and LoadFrom checks
  // this value before reading the layout.
  platform::StoreLe16(image.data(), part1);
  for (int r = 0; r < kAlternationRowCount; ++r) {
    // Rows are copied unchanged; the pattern numbers in them are 1-based indexes into the patterns
    // that follow.
    for (std::size_t b = 0; b < kAlternationRowWidth; ++b) image[2 + r * kAlternationRowWidth + b] = kAlternationRows[r][b];
  }
  const int n = SplitFields(kAlternationPatterns.view(), [&](int p, std::string_view pattern) {
    if (p >= kAlternationPatternCount) throw "too many patterns";
    // Each pattern gets a 5-byte field, which limits a pattern to 4 bytes. The pattern part starts
    // right after the 2-byte length and the rows.
    PutStored(image.data() + 2 + part1 + p * kAlternationPatternWidth, pattern, kAlternationPatternWidth);
  });
  if (n != kAlternationPatternCount) throw "wrong number of patterns";
  return image;
}

// Both images are evaluated at compile time, so any throw in the builders becomes a compile error
// rather than a malformed image.
constexpr std::array<std::uint8_t, kPrefixImageSize> kPrefixImage = BuildPrefixImage();
constexpr std::array<std::uint8_t, kAlternationImageSize> kAlternationImage = BuildAlternationImage();

// Patterns turned into Latin-1 at load; the rows are read in place.

HMODULE OwnModule() { return platform::ModuleHandleOf(kPrefixImage.data()); }

const std::uint8_t* FindTable(int id, std::size_t size) {
  const HMODULE module = OwnModule();
  HRSRC res = FindResourceA(module, MAKEINTRESOURCEA(static_cast<WORD>(id)), RT_RCDATA);
  // A missing resource, or one of another size, gives null, and the caller then keeps an empty
  // table instead of reading a different layout.
  if (res == nullptr || SizeofResource(module, res) != size) return nullptr;
  // The pointer goes to the module's read-only resource data, which stays valid while the module
  // is loaded.
  return static_cast<const std::uint8_t*>(LockResource(LoadResource(module, res)));
}

// Stored form to Latin-1, in place, for a padded short string of `width`.
void StoredToLatin1(std::uint8_t* s, std::size_t width) {
  // A length above width - 1 marks an unused field, which is left untouched.
  if (s[0] > width - 1) return;
  // The word is copied into a String255, converted by FromStoredForm, and its bytes are written
  // back over the same field.
  platform::String255 text(std::string_view(reinterpret_cast<const char*>(s + 1), s[0]));
  FromStoredForm(text);
  std::memcpy(s + 1, text.data(), text.size());
}

}  // namespace

// Registers the compiled images as RCDATA under ids 53 and 54, where FindTable later looks them up
// in the same module.
TAVMOR_RESOURCE(prefix_table, RT_RCDATA_ID, kPrefixResourceId, kPrefixImage.data(), kPrefixImage.size());
TAVMOR_RESOURCE(alternation_table, RT_RCDATA_ID, kAlternationResourceId, kAlternationImage.data(),
                kAlternationImage.size());


// These return the compiled images directly, without going through the resource lookup.
const std::uint8_t* PrefixResourceImage() { return kPrefixImage.data(); }
const std::uint8_t* AlternationResourceImage() { return kAlternationImage.data(); }

// A fresh list marks every entry unused and holds 1..254 in its index, and used_count_ stays 0, so
// Find returns 0 until LoadFrom runs.
TPrefixList::TPrefixList() {
  std::memset(entries_, 0, sizeof entries_);
  for (int k = 1; k <= kPrefixEntryCount; ++k) {
    entries_[(k - 1) * kPrefixEntryWidth] = 0xFF;
    entries_[(k - 1) * kPrefixEntryWidth + 1] = 0xFF;
    sort_index_[k - 1] = static_cast<std::uint8_t>(k);
  }
}

void TPrefixList::LoadFrom(const std::uint8_t* image) {
  // The image lays out the entries and then the index, at exactly the member sizes, so both copy
  // straight across.
  std::memcpy(entries_, image, sizeof entries_);
  std::memcpy(sort_index_, image + sizeof entries_, sizeof sort_index_);
  // used_count_ is counted again from the length bytes, and Find searches only sort positions
  // 1..used_count_.
  used_count_ = 0;
  for (int k = 1; k <= kPrefixEntryCount; ++k) {
    std::uint8_t* e = entries_ + (k - 1) * kPrefixEntryWidth;
    if (UnusedEntry(e)) continue;
    StoredToLatin1(e, kPrefixEntryWidth);
    ++used_count_;
  }
  // Latin-1 orders ß before the umlauts, the stored form after them.
  SortIndex(sort_index_, entries_, [this](int k) { return Entry(k); });
}

std::string_view TPrefixList::Entry(int k) const {
  // A k out of range gives an empty view instead of a read outside entries_.
  if (k < 1 || k > kPrefixEntryCount) return {};
  return EntryText(entries_, k);
}

bool TPrefixList::IsUsed(int k) const {
  return k >= 1 && k <= kPrefixEntryCount && !UnusedEntry(entries_ + (k - 1) * kPrefixEntryWidth);
}

int TPrefixList::SortedEntry(int j) const {
  if (j < 1 || j > kPrefixEntryCount) return 0;
  // sort_index_ is 0-based, while sort positions and entry numbers are 1-based.
  return sort_index_[j - 1];
}

int TPrefixList::Find(std::string_view s) const {
  // The unused entries sort last; the search ends before them.
  int low = 1;
  int high = used_count_;
  while (low < high) {
    // This is a lower-bound search: when the loop ends, low is the first position whose entry is
    // not less than s, or used_count_ when every used entry is less than s.
    const int mid = (low + high) / 2;
    if (ByteLess(Entry(SortedEntry(mid)), s)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  // With no used entries, position 1 names an unused entry whose text is empty, so without this
  // check a search for "" would match it.
  if (used_count_ == 0) return 0;
  const int k = SortedEntry(low);
  // A string that is not in the list lands on a neighbouring entry, which differs from it, so the
  // result is 0.
  return Entry(k) == s ? k : 0;
}

TPrefixList* CreatePrefixList() {
  // The list is returned even when the resource is missing, with every entry unused; the caller
  // owns it and must delete it.
  auto* list = new TPrefixList();
  if (const std::uint8_t* image = FindTable(kPrefixResourceId, kPrefixImageSize)) list->LoadFrom(image);
  return list;
}

bool LoadAlternationTable(TAlternationTable& table) {
  const std::uint8_t* image = FindTable(kAlternationResourceId, kAlternationImageSize);
  // LoadFrom runs only on an image that was found and has the expected size.
  return image != nullptr && table.LoadFrom(image);
}

bool TAlternationTable::LoadFrom(const std::uint8_t* image) {
  // rows_ is cleared first, so a failed load leaves Loaded() false.
  rows_ = nullptr;
  const std::size_t part1 = std::size_t{platform::LoadLe16(image)};
  // A different row-part length means a different layout, so nothing further is read.
  if (part1 != kAlternationRowCount * kAlternationRowWidth) return false;
  std::memcpy(patterns_, image + 2 + part1, sizeof patterns_);
  for (int p = 0; p < kAlternationPatternCount; ++p)
    StoredToLatin1(patterns_ + p * kAlternationPatternWidth, kAlternationPatternWidth);
  // The rows are read in place, so the image must outlive the table; the patterns are copied
  // because they are converted.
  rows_ = image + 2;
  return true;
}

int TAlternationTable::ReplacedLength(int row) const {
  if (rows_ == nullptr || row < 1 || row > kAlternationRowCount) return 0;
  // Row r starts at byte (r - 1) * 5 and its first byte is the replaced length, so row 2 gives 3.
  return rows_[(row - 1) * kAlternationRowWidth];
}

int TAlternationTable::Variant(int row, int v) const {
  if (rows_ == nullptr || row < 1 || row > kAlternationRowCount || v < 1 || v > 4) return 0;
  // Variant v is byte v of the row, after the length byte: variant 2 of row 2 reads the 2 in {3,
  // 1, 2, 0, 2}.
  const int p = rows_[(row - 1) * kAlternationRowWidth + v];
  // A number beyond the 73 patterns gives 0, and a stored 0 passes through as 0.
  return p <= kAlternationPatternCount ? p : 0;
}

std::string_view TAlternationTable::Pattern(int p) const {
  if (rows_ == nullptr || p < 1 || p > kAlternationPatternCount) return {};
  const std::uint8_t* s = patterns_ + (p - 1) * kAlternationPatternWidth;
  // A length byte too large for the 5-byte field gives an empty view.
  if (s[0] > kAlternationPatternWidth - 1) return {};
  return {reinterpret_cast<const char*>(s + 1), s[0]};
}

const TPrefixList& SeparablePrefixes() {
  // A function-local static is built on the first call, only once even when first calls run
  // concurrently, and it lives until the program exits.
  static const std::unique_ptr<const TPrefixList> list(CreatePrefixList());
  return *list;
}

const TAlternationTable& StemAlternations() {
  // If resource 54 is missing, the table stays unloaded, and every reader then returns 0 or an
  // empty view.
  static const TAlternationTable table = [] {
    TAlternationTable t;
    LoadAlternationTable(t);
    return t;
  }();
  return table;
}

// These go through the shared table, so the first call of any of them loads it.
int AlternationReplacedLength(int row) { return StemAlternations().ReplacedLength(row); }
int AlternationVariant(int row, int v) { return StemAlternations().Variant(row, v); }
std::string_view AlternationPattern(int p) { return StemAlternations().Pattern(p); }

}  // namespace mireld
