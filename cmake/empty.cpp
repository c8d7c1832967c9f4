// The source of a library layer that has no code of its own yet.
