// The lists mode of the benchmark: `bench --lists`; `bench --lists --help` tells its options.
#pragma once

namespace bench {

/// Grows the lists of the scenes' inputs and times their updates; `argv[1]` is "--lists".
int RunLists(int argc, char** argv);

}  // namespace bench
