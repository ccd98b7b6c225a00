#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ASIPParser.h"
#include "CSIPParam.h"
#include "PooledClassMacros.h"
#include "SIPNodeCache.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// A list of name/value items such as "transport=udp;lr", kept by name in
/// byte order. The owner chooses both delimiters: the parameters delimiter
/// between items (";", "&", ",") and the parameter-and-value delimiter
/// between a name and its value ("="). Both are empty until the owner sets
/// them, through the three-text Parse or the two setters.
///
/// Written back, items are joined by the parameters delimiter and one blank
/// ("a=1; b=2"), as header parameters are written. An owner whose text must
/// not hold blanks, such as a URI, switches the blank off with
/// SetBlankAfterParametersDelimiter(false) ("a=1;b=2").
class VANTREL_API CSIPParamListParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPParamListParser, ASIPParser)
  // Owners that parse a piece of their own text into the list, and write the
  // list into their own text, without a string of its own in between.
  friend class CSIPURIParser;
  friend class CSIPFromParser;
  friend class CSIPViaParmParser;

 public:
  /// Stores both delimiters, then parses `text` with them.
  long Parse(const std::string& text, const std::string& listDelimiter, const std::string& nameValueDelimiter);
  /// Adds the items of `text` with the delimiters held; an item whose name
  /// is already held is skipped. 0, or the code for an empty text.
  long Parse(const std::string& text) override;

  /// Adds one item, both texts trimmed of blanks and tabs: 0, the duplicate
  /// code when the name is held with a non-empty value, or the code for no
  /// pair object.
  long AddParameter(const std::string& name, const std::string& value);
  /// The value held under exactly `name`; "" when absent.
  std::string GetParameterValue(const std::string& name) const;
  int GetParamListSize() const;

  const std::string& GetParametersDelimiter() const;
  void SetParametersDelimiter(const std::string& delimiter);
  const std::string& GetParamAndValueDelimiter() const;
  void SetParamAndValueDelimiter(const std::string& delimiter);

  /// Whether ToString puts one blank after each parameters delimiter; on
  /// after construction and after every reset, kept by Parse.
  bool IsBlankAfterParametersDelimiter() const;
  void SetBlankAfterParametersDelimiter(bool blank);

  /// The items in name order; "" for an empty list.
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  /// Whether ToString gives more than "": owners write their ";" and the
  /// list only then.
  bool HasWrittenText() const;

 private:
  // Its nodes are kept by the thread for the next list it fills. Names are
  // looked up as views of the text read, without a string of their own.
  typedef std::map<std::string, CSIPParam*, std::less<>, SIPNodeAllocator<std::pair<const std::string, CSIPParam*> > >
      ParamMap;

  // Parse with both delimiters given, on a view of the text, for the owners:
  // a text of blank items alone gives 0, as an owner skips such items.
  long ParseText(std::string_view text, const char* listDelimiter, const char* nameValueDelimiter);
  // Parse with the delimiters held, on a view of the text; `items` tells
  // whether the text held an item that is not blank.
  long ParseItems(std::string_view text, bool& items);
  long AddTrimmedParameter(std::string_view name, std::string_view value);
  // At least the length ToString gives.
  std::size_t WrittenLengthBound() const;

  std::string m_strParametersDelimiter;
  std::string m_strParamAndValueDelimiter;
  ParamMap m_ParamMap;
  bool m_bBlankAfterParametersDelimiter = true;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPParamListParser);
