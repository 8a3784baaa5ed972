// ovr_dump: lists the records of binary data files (".OVR", ".OVP", ".WLX") for a person who
// debugs them: the magic word, then one line per record with its offset, tag, version, index and
// body length; the magic word of each sounding image embedded in a database file has a line of
// its own. Usage: ovr_dump FILE... A file whose first 8 bytes are a "MAINHEAD" tag is listed from
// byte 0. Exits with 1 when a file cannot be read or its records do not end cleanly.

#include "tools/ovr_dump/record_listing.h"

#include <cstdio>
#include <string>

namespace {

constexpr std::string_view kRecordsFromFirstByte = "MAINHEAD";  // oldest sounding files: no magic word

bool dump(const char* name) {
  std::FILE* in = std::fopen(name, "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "ovr_dump: cannot read %s\n", name);
    return false;
  }
  std::string bytes;
  char buffer[65536];
  for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, got);
  std::fclose(in);
  const std::size_t first = bytes.compare(0, 8, kRecordsFromFirstByte) == 0 ? 0 : 8;
  const auto listing = orva::tools::listRecords(bytes, first);
  std::printf("%s: %zu bytes, magic \"%s\"\n", name, bytes.size(), first == 0 ? "" : listing.magic.c_str());
  std::printf("%10s  %-8s  %7s  %7s  %10s\n", "offset", "tag", "version", "index", "length");
  for (const auto& r : listing.records) {
    if (r.magicWord) {
      std::printf("%10lld  %-8s  (magic word of an embedded sounding image)\n", static_cast<long long>(r.offset),
                  r.tag.c_str());
      continue;
    }
    std::printf("%10lld  %-8s  %7d  %7d  %10d\n", static_cast<long long>(r.offset), r.tag.c_str(), r.version, r.index,
                r.length);
  }
  if (!listing.problem.empty()) std::printf("stopped: %s\n", listing.problem.c_str());
  return listing.problem.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ovr_dump FILE...\n");
    return 2;
  }
  bool clean = true;
  for (int i = 1; i < argc; ++i) clean = dump(argv[i]) && clean;
  return clean ? 0 : 1;
}
