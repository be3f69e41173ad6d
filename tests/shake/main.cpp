/*
 * Runs the named shake and exits with 0 after its report, 1 on an exception and 2 on wrong usage.
 */
#include <iostream>

#include "shake/shake.h"

int main(int argc, char** argv) try {
    const std::string what = argc == 4 ? argv[1] : "";
    if (what != "inputs" && what != "saves") {
        std::cerr << "usage: quarvelia-shake inputs|saves COUNT SEED\n";
        return 2;
    }
    const auto shake = what == "inputs" ? qv::shake::randomInputs : qv::shake::damagedSaves;
    // Text without a number makes stoi or stoull throw, which also ends as FAULT.
    std::cout << shake(std::stoi(argv[2]), std::stoull(argv[3])) << '\n';
    return 0;
} catch (const std::exception& fault) {
    std::cout << "FAULT " << fault.what() << '\n';
    return 1;
}
