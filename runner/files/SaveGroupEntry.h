// One open save group: a folder's writes of this step, with its journal of the old copies.
#pragma once
#include <set>
#include <string>
#include <vector>

struct SaveGroupEntry {
    std::string path;
    int folder = -1;
    int journal = -1;
    std::string journalName;
    std::set<std::string> leaves;   // the files that joined the group
    std::vector<std::string> kept;  // the old copies, removed once the group is written
    std::vector<std::string> added; // files that were new to the folder
    bool failed = false;
    int error = 0; // the first failed write's error number
};
