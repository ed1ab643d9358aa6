#pragma once
// Every key and modifier the editor answers, as the keys window lists them.
#include <vector>

struct TKeyHelp {
  const char* Keys;
  const char* Action;
};

extern const std::vector<TKeyHelp> EditorKeys;
