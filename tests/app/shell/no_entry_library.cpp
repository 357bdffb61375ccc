// A shared library that loads but has no engine entry.
extern "C" int korva_not_the_engine() { return 0; }
