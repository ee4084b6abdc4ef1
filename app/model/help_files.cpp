/*
 * Names the two bundled manuals and finds them in the program's folder.
 */
#include "help_files.h"

#include <filesystem>

const char* HelpDocumentFileName(THelpDocument document)
{
    return document == THelpDocument::UsersManual ? "QUARVO2021UsersManual.pdf" : "QUARVO2021TechnicalManual.pdf";
}

std::optional<std::string> HelpDocumentPath(THelpDocument document, const std::string& programFolder)
{
    const std::filesystem::path path = std::filesystem::path(programFolder) / HelpDocumentFileName(document);
    std::error_code unreadable;
    // Folders, missing and unreadable paths all yield nothing; filesystem errors go to the error
    // code, not an exception.
    if (!std::filesystem::is_regular_file(path, unreadable))
        return std::nullopt;
    return path.string();
}
