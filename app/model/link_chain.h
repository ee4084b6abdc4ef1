#pragma once
// The way a file name takes to its file through symbolic links.

#include <string>
#include <vector>

// The names fileName leads through: the name itself, then the target of each symbolic link in
// turn, up to the first name that is no link, which is the file the name stands for (it may not
// exist yet). A relative target is taken from its link's folder. A longer chain than the system
// follows (a loop) ends where the system would give up.
std::vector<std::string> LinkChain(const std::string& fileName);

// Every name the system passes on its way from fileName to its file: each folder of the path, each
// link (one that stands for a folder too), then the parts of the link's target in its place, up to
// the file itself, which need not exist. Each name is written from the root through folders that
// are no links, so that it names that entry itself. The walk ends where the system would give up:
// at a part that does not exist, or in a loop of links.
std::vector<std::string> NamesOnTheWay(const std::string& fileName);
