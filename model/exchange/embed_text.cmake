# Writes OUTPUT, a C++ source whose FUNCTION (declared in HEADER) returns the
# bytes of INPUT: the model stays free of Qt's resource system, and the text
# is edited as the file it is.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}.tmp "// Made at build time from ${INPUT}; edit that file instead.
#include \"${HEADER}\"

namespace crossword {
namespace {
constexpr char Bytes[] = {
${bytes}};
}  // namespace

std::string_view ${FUNCTION}() { return {Bytes, sizeof Bytes}; }

}  // namespace crossword
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
