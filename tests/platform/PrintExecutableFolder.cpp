// Prints ExecutableFolder(), for the test that starts it through a symbolic link.
#include "platform/ExecutableFolder.h"

#include <iostream>

int main()
{
    std::cout << ExecutableFolder().string() << '\n';
}
