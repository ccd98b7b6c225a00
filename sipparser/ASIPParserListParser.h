#pragma once

#include <list>
#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// Base of the headers that carry a delimited list of like items: each item
/// is parsed by a fresh element parser the concrete class supplies through
/// QueryAvailableParser, and the list owns its element parsers in text order.
class VANTREL_API ASIPParserListParser : public ASIPParser {
 public:
  ASIPParserListParser* Copy() override = 0;

  /// Appends one element parser per item; a second parse appends to the list.
  long Parse(const std::string& text) override;
  /// "a, b, c", or one "Name: element" line per element when the multiple
  /// header format is set.
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;

  /// A new element parser of the list's element class, or the list's
  /// not-created code with `*out` NULL.
  virtual long QueryAvailableParser(ASIPParser** out) = 0;

  /// Appends `parser`, which the list then owns; NULL is not added.
  long AddSIPParser(ASIPParser* parser);
  /// Removes and releases the first element equal to `parser`.
  long ReleaseSIPParser(ASIPParser* parser);
  std::list<ASIPParser*>& GetSIPParserList();
  const std::list<ASIPParser*>& GetSIPParserList() const;

  void SetCreateStringInMultipleHeaderFormat(bool multiple);
  bool GetCreateStringInMultipleHeaderFormat() const;
  /// Every character of the delimiter separates items when parsing; the
  /// whole delimiter and one blank go between elements when writing.
  void SetParserStringDelimiter(const std::string& delimiter);
  const std::string& GetParserStringDelimiter() const;

 protected:
  ASIPParserListParser();
  ASIPParserListParser(const ASIPParserListParser& other);
  ASIPParserListParser& operator=(const ASIPParserListParser& other);
  ~ASIPParserListParser() override;

  void ReleaseParameters() override;

  /// Assignment with the copied elements in reverse order.
  ASIPParserListParser& ReverseCopy(const ASIPParserListParser& other);
  /// Parse on a view: a message hands its header value over as a view of
  /// the message text.
  long ParseText(std::string_view text);
  friend class CSIPMessageParser;

 private:
  void ReleaseASIPParserListParserData();
  void CopyASIPParserListParserData(const ASIPParserListParser& other);
  void ReverseCopyASIPParserListParserData(const ASIPParserListParser& other);
  void AppendSingleHeaderString(std::string& out) const;
  void AppendMultipleHeaderString(std::string& out) const;

  // What the list knows of its element class, found from the first element
  // it asks for and kept for the object's life (a reset keeps it: the class
  // does not change).
  enum ElementKind : unsigned char {
    kElementUnknown,
    // Items are cut at every delimiter outside quotes.
    kElementPlain,
    // Elements read an address in "<" and ">", where a delimiter ends no
    // item either.
    kElementBracketed,
    // Exactly the name-addr class, or exactly the via-parm class: their
    // items are parsed as views of the list's text.
    kElementNameAddr,
    kElementViaParm,
  };
  static ElementKind KindOf(const ASIPParser* element);

  std::list<ASIPParser*> m_SIPParserList;
  std::string m_strParserStringDelimiter;
  bool m_bCreateStringInMultipleHeaderFormat;
  ElementKind m_ElementKind = kElementUnknown;
};

}  // namespace SIPParserFW
