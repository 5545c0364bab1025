// Placeholder until the part's first source lands.
