/*
 * Hands the process's arguments to ServerMain and exits with its status.
 */
#include "engine/server/program/server_program.h"

int main(int argc, char** argv) { return engine::ServerMain(argc, argv); }
