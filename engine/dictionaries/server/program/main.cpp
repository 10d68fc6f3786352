/*
 * Passes the arguments to DictionaryServerMain and returns its exit status.
 */
#include "engine/dictionaries/server/program/data_object.h"

int main(int argc, char** argv) { return engine::dictserver::DictionaryServerMain(argc, argv); }
