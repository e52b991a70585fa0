"""One module per program's background picture, each a list of the elements it is made of."""
