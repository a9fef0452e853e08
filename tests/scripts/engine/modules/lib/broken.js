function fail() { throw new Error('broken module'); }
fail();
