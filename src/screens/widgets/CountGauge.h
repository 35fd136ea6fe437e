#pragma once

#include <cstdint>
#include <string>

namespace ember::CountGauge {

/// How full a gauge stands that counts what is given towards what is asked. One that asks for nothing
/// stands empty.
float Fill(int used, int total);

/// The gauge's figures, grouped; none for a gauge that asks for nothing.
std::string Words(int used, int total);

/// A count beside what it counts towards, grouped as every figure of the game is: "2,000/2,300".
std::string Pair(int64_t count, int64_t of);

}  // namespace ember::CountGauge
