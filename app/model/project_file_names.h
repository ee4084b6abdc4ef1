#pragma once
// The names the main window derives from a project file's name: the title in its caption, the
// reader a file needs, the file named on the command line, and the companion files of a run.

#include <string>

// The name of a project that was never saved.
extern const char* const NewProjectFileName;
// The extension of the current project format, without the point.
extern const char* const ProjectFileExtension;

// The file name without its folder; a ".qv4d" extension (any case) takes everything from the
// name's first "." with it; a leading lower-case letter of a name of two or more characters is
// made upper case ("/data/mypile.qv4d" gives "Mypile").
std::string FileTitle(const std::string& fileName);
// "QUARVO 2021.4.1 - " followed by the file's title.
std::string MainWindowCaption(const std::string& fileName);

// The reader a file needs by its extension, in any case: 1 ".qv4d", 2 ".qv3d", 3 ".qvd"; 0 for
// any other extension.
int ProjectFormatVersion(const std::string& fileName);
// The project file a command-line argument names: ".qv4d" is appended when the file name itself
// (not its folders) has no "." ("pile" and "../jobs/pile" name "pile.qv4d").
std::string CommandLineProjectFile(const std::string& argument);
// The file name with its extension replaced by extension (".qv4o"), or extension appended when
// the name has none.
std::string WithExtension(const std::string& fileName, const std::string& extension);
// The folder of a file name; empty for a name without folder.
std::string FolderOf(const std::string& fileName);
