#include <iostream>

#include "engine/base/Version.h"

int main() {
    std::cout << "Emberhorn " << ember::AppVersion() << '\n';
}
