// Build tool: appends the stand-in's signature and version trailer to a file.
//
//   standin_sign [--unsigned] [--no-version] <in> <out> <signer> <productVersion>
//
// Without options the output is signed by <signer> (which may be empty: a signature whose
// certificate has no name) and carries <productVersion> (an empty one means no version
// resource). --unsigned leaves the signature out, --no-version the version resource.
#include "standin/control.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    bool isSigned = true, hasVersion = true;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--unsigned")
            isSigned = false;
        else if (a == "--no-version")
            hasVersion = false;
        else
            positional.push_back(a);
    }
    if (positional.size() != 4) {
        std::fprintf(stderr,
                     "usage: standin_sign [--unsigned] [--no-version] <in> <out> <signer> "
                     "<productVersion>\n");
        return 2;
    }
    platform::standin::TrailerSpec spec;
    spec.isSigned = isSigned;
    spec.signer = isSigned ? positional[2] : std::string();
    spec.hasVersion = hasVersion && !positional[3].empty();
    spec.productVersion = spec.hasVersion ? positional[3] : std::string();
    if (!platform::standin::writeTrailer(positional[0], positional[1], spec)) {
        std::fprintf(stderr, "standin_sign: cannot write %s from %s\n", positional[1].c_str(),
                     positional[0].c_str());
        return 1;
    }
    return 0;
}
