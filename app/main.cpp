// Ryaba: a rebus quiz and the tale "Курочка Ряба" with letters to fill in.

#include "app/forms/run.h"
#include "app/switching.h"

int main() {
    return forms::Run(Form2::ClientSize, Start); // Form2 is the largest window, by a pixel.
}
