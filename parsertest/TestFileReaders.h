#pragma once

#include <list>
#include <string>

// Readers of the two sample file formats. Paths are written with "\"
// separators and mapped to the file system's form when the file is opened;
// messages name the path as it was given.

/// Appends the samples of a line file: one per line, blanks trimmed at both
/// ends, CR before the LF dropped, empty lines and lines starting with "$"
/// skipped. The count appended, or -1 (after "file <path> could not open" on
/// standard output) when the file cannot be opened.
int ReadTestLines(const std::string& path, std::list<std::string>& samples);

/// Appends the messages of a message file: the file (CRLF read as LF) is cut
/// into chunks at every "$", which is dropped; a message is the text from
/// after `beginMarker` to before `endMarker`, and may run over several chunks.
/// Text of a chunk outside a message is ignored, and a message left open at
/// the end of the file is not appended. The count appended, or -1 as above.
int ReadTestMessages(const std::string& path, const std::string& beginMarker, const std::string& endMarker,
                     std::list<std::string>& messages);
