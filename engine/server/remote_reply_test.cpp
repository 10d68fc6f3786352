/*
 * Table-driven tests of ReadRemoteServerReply. Replies are built from small element helpers and
 * read through Read, which keeps the three values carried between calls in one ReadResult. The
 * cases cover sentence replies with and without scrambling, the once-only encryption state,
 * resuming after the last complete sentence, early calls that wait, plain and error-report
 * replies, malformed markup and positions past the end.
 */
#include "engine/server/remote_reply.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/common/ui_language.h"
#include "engine/server/text_scrambler.h"

namespace engine {
namespace {

std::u16string Element(const std::u16string& tag, const std::u16string& text) {
  return u"<" + tag + u">" + text + u"</" + tag + u">";
}

// Builds a complete Sentence holding all four children in this order; any of the texts may be
// empty.
std::u16string Sentence(const std::u16string& errors, const std::u16string& startWs, const std::u16string& translation,
                        const std::u16string& endWs) {
  return Element(u"Sentence", Element(u"Errors", errors) + Element(u"TranStartWS", startWs) +
                                  Element(u"Translation", translation) + Element(u"TranEndWS", endWs));
}

std::u16string Appendix(const std::u16string& encrypt) {
  return Element(u"Appendix", Element(u"Encrypt", encrypt));
}

// Scrambles a copy with ScrambleText, so a reply carries what UnscrambleText in the reader should
// turn back into the given text.
std::u16string Scrambled(std::u16string text) {
  ScrambleText(text);
  return text;
}

struct ReadResult {
  std::u16string text;
  std::uint32_t position;
  bool sentenceForm;
  std::int32_t encryption;
  std::u16string message;
};

ReadResult Read(const std::u16string& reply, std::uint32_t position, bool sentenceForm = false,
                std::int32_t encryption = -1, bool normalize = false) {
  // The message starts as "(unset)" so a test can tell a reply that never writes it from one that
  // writes the empty text.
  ReadResult r{{}, position, sentenceForm, encryption, u"(unset)"};
  r.text = ReadRemoteServerReply(reply, r.position, r.sentenceForm, r.encryption, &r.message, normalize);
  return r;
}

// The reader saves the start of the last end tag, which is what rfind returns here.
std::uint32_t LastSentenceEnd(const std::u16string& reply) {
  return static_cast<std::uint32_t>(reply.rfind(u"</Sentence>"));
}

TEST(RemoteReplyTest, SentenceReplies) {
  // The second sentence has only a Translation, so its missing white-space elements add nothing: "
  // " + "A" + "B" gives " AB".
  const std::u16string two = Sentence(u"", u" ", u"A", u"") + u"\n" + Element(u"Sentence", Element(u"Translation", u"B"));
  const std::u16string plainAppendix = Appendix(u"0") + Sentence(u"e1", u"", u"Haus", u"\n");
  const std::u16string scrambledAppendix =
      Appendix(u"1") + Sentence(u"", u"", Scrambled(u"Haus"), u" ") + Sentence(u"", u"", Scrambled(u"дом"), u"");
  struct Case {
    const char* name;
    std::u16string reply;
    std::u16string text;
    std::uint32_t position;
    std::int32_t encryption;
    std::u16string message;
  };
  // Without an Appendix the state stays -1. The message is the last sentence's Errors text: empty
  // in the first case, "e1" in the second.
  const std::vector<Case> cases = {
      {"two sentences, no appendix", two, u" AB", LastSentenceEnd(two), -1, u""},
      {"encrypt 0 keeps translations", plainAppendix, u"Haus\n", LastSentenceEnd(plainAppendix), 0, u"e1"},
      {"encrypt 1 unscrambles", scrambledAppendix, u"Haus дом", LastSentenceEnd(scrambledAppendix), 1, u""},
  };
  for (const Case& c : cases) {
    const ReadResult r = Read(c.reply, 0);
    EXPECT_EQ(r.text, c.text) << c.name;
    EXPECT_TRUE(r.sentenceForm) << c.name;
    EXPECT_EQ(r.position, c.position) << c.name;
    EXPECT_EQ(r.encryption, c.encryption) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
  }
}

TEST(RemoteReplyTest, EncryptionStateIsReadOnceAndKept) {
  struct Case {
    std::u16string appendix;
    std::int32_t before;
    std::int32_t after;
  };
  // "yes" counts as scrambled. An empty Encrypt or an Appendix without Encrypt gives 0, and no
  // Appendix keeps -1. A state already 0 is not reread from an Appendix saying 1.
  const Case cases[] = {
      {Appendix(u"yes"), -1, 1},
      {Appendix(u""), -1, 0},
      {Element(u"Appendix", u"other"), -1, 0},
      {u"", -1, -1},
      {Appendix(u"1"), 0, 0},
  };
  for (const Case& c : cases) {
    const ReadResult r = Read(c.appendix + Sentence(u"", u"", u"x", u""), 0, false, c.before);
    EXPECT_EQ(r.encryption, c.after) << c.before;
  }
}

TEST(RemoteReplyTest, ContinuesAfterTheLastSentenceRead) {
  const std::u16string first = Sentence(u"", u"", u"eins", u" ");
  std::u16string reply = first + u"<Sentence><Translation>zw";  // second still arriving

  // The first call stops at the unfinished second sentence and saves the offset of the first end
  // tag.
  ReadResult r = Read(reply, 0);
  EXPECT_EQ(r.text, u"eins ");
  EXPECT_EQ(r.position, LastSentenceEnd(first));

  // The carried values are passed back, so the second call reads only the now complete second
  // sentence.
  reply += u"ei</Translation></Sentence>";
  r = Read(reply, r.position, r.sentenceForm, r.encryption);
  EXPECT_EQ(r.text, u"zwei");
  EXPECT_EQ(r.position, LastSentenceEnd(reply));

  // Nothing new after sentences were seen: empty text, position back to 0.
  r = Read(reply, r.position, r.sentenceForm, r.encryption);
  EXPECT_EQ(r.text, u"");
  EXPECT_EQ(r.position, 0u);
  EXPECT_TRUE(r.sentenceForm);
}

TEST(RemoteReplyTest, EarlyCallsWaitForMarkupStillArriving) {
  struct Case {
    std::u16string reply;
    std::uint32_t position;
    std::u16string text;
    std::uint32_t positionAfter;
    bool sentenceForm;
  };
  // Each case starts with sentence form unknown. "<Sent" and "<" may be a start tag.
  // "<Sentence><Tra", "xx Sentence" and the empty Sentence all hold the bare word. "<b>fett</b>"
  // is plain. For "<abcdefghijkl", position 9 is below the early limit of 10 and waits, while 10
  // is read as plain and gives "jkl".
  const Case cases[] = {
      {u"<Sent", 0, u"", 0, false},
      {u"<", 0, u"", 0, false},
      {u"<Sentence><Tra", 0, u"", 0, true},
      {u"xx Sentence", 5, u"", 5, true},
      {u"<Sentence></Sentence>", 0, u"", 0, true},
      {u"<b>fett</b>", 0, u"<b>fett</b>", 11, false},
      {u"<abcdefghijkl", 9, u"", 9, false},
      {u"<abcdefghijkl", 10, u"jkl", 13, false},
      {u"123456789", 4, u"56789", 9, false},
      {u"", 0, u"", 0, false},
  };
  for (const Case& c : cases) {
    const ReadResult r = Read(c.reply, c.position);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.position, c.positionAfter);
    EXPECT_EQ(r.sentenceForm, c.sentenceForm);
  }
}

TEST(RemoteReplyTest, PlainRepliesAndLineBreaks) {
  // CR LF and a lone CR both become LF, and the position becomes the reply's 6 code units. A plain
  // reply that is no report leaves the message untouched.
  ReadResult r = Read(u"a\r\nb\rc", 0, false, -1, true);
  EXPECT_EQ(r.text, u"a\nb\nc");
  EXPECT_EQ(r.position, 6u);
  EXPECT_EQ(r.message, u"(unset)");

  r = Read(u"a\r\nb", 0, false, -1, false);
  EXPECT_EQ(r.text, u"a\r\nb");
}

TEST(RemoteReplyTest, ServerErrorReportBecomesLocalisedMessage) {
  struct Case {
    int language;
    std::u16string reply;
    bool normalize;
    std::u16string message;
  };
  // Russian has no pattern of its own and falls back to English. The German report starts with CR
  // LF and is recognised only because normalisation is on; its non-ASCII name is expected back
  // unchanged.
  const Case cases[] = {
      {kUiEnglish, u"\n<Server>alpha</Server>", false, u"Problem with translation server named 'alpha'"},
      {kUiRussian, u"\n<Server>alpha</Server>", false, u"Problem with translation server named 'alpha'"},
      {kUiGerman, u"\r\n<Server>Größe</Server>", true, u"Problem mit Übersetzungsserver 'Größe'"},
      {kUiPortuguese, u"\n<Server>s</Server>", false, u"Problema com o servidor de tradução \"s\""},
      {kUiChinese, u"\n<Server>s</Server>", false, u"问题与翻译服务器命名's'"},
      {kUiFrench, u"\n<Server></Server>", false, u"Problème avec le serveur de traduction nommé ''"},
      {kUiDutch, u"\n<Server>s</Server>", false, u"Probleem met vertaalserver met de naam 's'"},
      {kUiItalian, u"\n<Server>s</Server>", false, u"Errore server di traduzione 's'"},
      {kUiSpanish, u"\n<Server>s</Server>", false, u"Problema con el servidor de traducción llamado 's'"},
  };
  for (const Case& c : cases) {
    UiLanguageSwitch language(c.language);
    const ReadResult r = Read(c.reply, 0, false, -1, c.normalize);
    EXPECT_EQ(r.text, u"");
    EXPECT_EQ(r.message, c.message) << c.language;
  }

  // Without line normalisation a CR LF report is plain text.
  UiLanguageSwitch english(kUiEnglish);
  EXPECT_EQ(Read(u"\r\n<Server>a</Server>", 0).text, u"\r\n<Server>a</Server>");
  std::uint32_t position = 0;
  bool sentenceForm = false;
  std::int32_t encryption = -1;
  // A null message pointer is accepted: the report still yields the empty text.
  EXPECT_EQ(ReadRemoteServerReply(u"\n<Server>a</Server>", position, sentenceForm, encryption, nullptr, false), u"");
}

TEST(RemoteReplyTest, MalformedMarkupStaysInsideTheReply) {
  const std::u16string replies[] = {
      u"<Sentence>",
      u"<Sentence></Sentence",
      u"<Sentence><Translation>x</Sentence>",
      u"<Sentence><Errors><TranStartWS></Translation></Sentence><Sentence>",
      u"<Appendix><Encrypt>1</Appendix><Sentence><Translation>x</Translation></Sentence>",
      u"</Sentence><Sentence>",
      u"Sentence",
  };
  for (const std::u16string& reply : replies) {
    // Every start position from 0 to the reply's length, with sentence form unknown and already
    // known, must return without throwing.
    for (std::uint32_t position = 0; position <= reply.size(); ++position) {
      for (bool sentenceForm : {false, true}) {
        EXPECT_NO_THROW(Read(reply, position, sentenceForm)) << position;
      }
    }
  }
  // A bad scrambled text from the server comes out as whatever it unscrambles to.
  const std::u16string odd = Appendix(u"1") + Sentence(u"", u"", u"z", u"");
  EXPECT_EQ(Read(odd, 0).text, u"z");
}

TEST(RemoteReplyTest, PositionBeyondAPlainReplyIsRefused) {
  // Without sentence form, a position past a plain reply's end reaches substr and throws; the
  // largest uint32 value does too.
  EXPECT_THROW(Read(u"abc", 4), std::out_of_range);
  EXPECT_THROW(Read(u"abc", 0xFFFFFFFFu), std::out_of_range);
  // A position exactly at the end yields the empty text.
  EXPECT_EQ(Read(u"abc", 3).text, u"");
  // With the sentence form already known the position just starts over.
  EXPECT_EQ(Read(u"abc", 0xFFFFFFFFu, true).position, 0u);
}

}  // namespace
}  // namespace engine
