/*
 * Derives from a project file's name what the main window needs: the caption title, the format
 * version that picks the reader, the name a command-line argument stands for, and the names of
 * companion files and folders. All of it works on the name's text through std::filesystem::path
 * and never touches the disk.
 */
#include "project_file_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

const char* const NewProjectFileName = "NewQUARVO.qv4d";
const char* const ProjectFileExtension = "qv4d";

namespace {

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ExtensionOf(const std::string& fileName)
{
    return std::filesystem::path(fileName).extension().string();
}

}  // namespace

std::string FileTitle(const std::string& fileName)
{
    std::string title = std::filesystem::path(fileName).filename().string();
    // For "my.pile.QV4D" the lower-case extension matches, the cut at the first "." leaves "my",
    // and the next step makes it "My".
    if (LowerCase(ExtensionOf(title)) == std::string(".") + ProjectFileExtension)
        title.erase(title.find('.'));
    // A one-letter name is left as it is, so "a.qv4d" gives "a".
    if (title.size() >= 2 && title[0] >= 'a' && title[0] <= 'z')
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

std::string MainWindowCaption(const std::string& fileName)
{
    return "QUARVO 2021.4.1 - " + FileTitle(fileName);
}

int ProjectFormatVersion(const std::string& fileName)
{
    const std::string extension = LowerCase(ExtensionOf(fileName));
    if (extension == ".qv4d")
        return 1;
    if (extension == ".qv3d")
        return 2;
    if (extension == ".qvd")
        return 3;
    return 0;
}

std::string CommandLineProjectFile(const std::string& argument)
{
    const std::string name = std::filesystem::path(argument).filename().string();
    if (name.find('.') == std::string::npos)
        return argument + "." + ProjectFileExtension;
    return argument;
}

std::string WithExtension(const std::string& fileName, const std::string& extension)
{
    return std::filesystem::path(fileName).replace_extension(extension).string();
}

std::string FolderOf(const std::string& fileName)
{
    return std::filesystem::path(fileName).parent_path().string();
}
