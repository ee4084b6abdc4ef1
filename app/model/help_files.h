#pragma once
// The manuals that ship beside the program. They are documents, opened with the desktop's
// program for their type; nothing is run.

#include <optional>
#include <string>

enum class THelpDocument { UsersManual, TechnicalManual };

// The document's file name: "QUARVO2021UsersManual.pdf" or "QUARVO2021TechnicalManual.pdf".
const char* HelpDocumentFileName(THelpDocument document);
// The document's full path in the program's folder, when the file is there.
std::optional<std::string> HelpDocumentPath(THelpDocument document, const std::string& programFolder);
