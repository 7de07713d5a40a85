"""The game's picture generator: every image drawn from code."""
