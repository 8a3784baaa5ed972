// rc_check: the resource compiler's check. Reads the resource texts named on the command line and
// lists what is wrong with their dialog templates, extras blocks and statements as
// "file:line: problem"; exits with status 1 when anything is, so the build stops there.

#include "toolkit/resources/resource_bundle.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  int status = 0;
  for (int k = 1; k < argc; ++k) {
    std::ifstream file(argv[k], std::ios::binary);
    if (!file) {
      std::cerr << argv[k] << ": cannot be read\n";
      status = 1;
      continue;
    }
    std::ostringstream text;
    text << file.rdbuf();
    orva::ResourceBundle bundle;
    std::vector<orva::ResourceProblem> problems;
    orva::parseResourceText(text.str(), bundle, &problems);
    for (const orva::ResourceProblem& problem : problems) {
      std::cerr << argv[k] << ':' << problem.line << ": " << problem.text << '\n';
      status = 1;
    }
  }
  return status;
}
