// Writes the source file that defines the tables of transforms/gamma_tables.h. The build runs it.
// usage: write_gamma_tables OUTPUT.cpp
#include <cmath>
#include <fstream>
#include <iostream>

namespace {

double Forward(double x) { return x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099; }
double Inverse(double x) { return x < 0.0812 ? x / 4.5 : std::pow((x + 0.099) / 1.099, 1 / 0.45); }

void WriteTable(std::ostream& out, const char* name, int bits, double (*curve)(double)) {
  const int largest = (1 << bits) - 1;
  out << "const uint" << bits << "_t " << name << "[] = {";
  for (int k = 0; k <= largest; ++k) {
    // Rounded twice, on purpose. No entry depends on the last bits of the math library's power.
    const auto level = static_cast<float>(largest * curve(static_cast<double>(k) / largest));
    out << (k % 16 == 0 ? "\n    " : " ") << std::lrint(level) << ',';
  }
  out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_gamma_tables OUTPUT.cpp\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// Written by tools/write_gamma_tables.cpp.\n"
         "#include \"transforms/gamma_tables.h\"\n\n"
         "namespace kroqw::transforms {\n\n";
  WriteTable(out, "GammaForwardTable8u", 8, Forward);
  WriteTable(out, "GammaInverseTable8u", 8, Inverse);
  WriteTable(out, "GammaForwardTable16u", 16, Forward);
  WriteTable(out, "GammaInverseTable16u", 16, Inverse);
  out << "}  // namespace kroqw::transforms\n";
  out.close();
  if (!out) std::cerr << "cannot write " << argv[1] << '\n';
  return out ? 0 : 1;
}
