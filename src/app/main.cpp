#include <iostream>

#include "app/app.h"

int main(int argc, char** argv) {
  return app::RunApp(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
