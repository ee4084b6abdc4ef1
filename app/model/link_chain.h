#pragma once
// The way a file name takes to its file through symbolic links.

#include <string>
#include <vector>

// The names fileName leads through: the name itself, then the target of each symbolic link in
// turn, up to the first name that is no link, which is the file the name stands for (it may not
// exist yet). A relative target is taken from its link's folder. A longer chain than the system
// follows (a loop) ends where the system would give up.
std::vector<std::string> LinkChain(const std::string& fileName);
