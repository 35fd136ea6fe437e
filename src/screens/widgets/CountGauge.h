#pragma once

#include <string>

namespace ember::CountGauge {

/// How full a gauge stands that counts what is given towards what is asked. One that asks for nothing
/// stands empty.
float Fill(int used, int total);

/// The gauge's figures, grouped; none for a gauge that asks for nothing.
std::string Words(int used, int total);

}  // namespace ember::CountGauge
