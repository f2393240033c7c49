/*
 * Passes the arguments to Lexidash::Main and returns its exit status unchanged.
 */
#include "app/Lexidash.h"

int main(int argc, char** argv) { return Lexidash::Main(argc, argv); }
