// Anchor source of the resource library; the data lives in generated/.
